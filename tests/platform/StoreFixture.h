/*
 * Gives storage tests records to save and a folder of their own to save them in. A record hands
 * each member's name and reference to a visitor, so one list can serve both writing and reading,
 * and it compares by value for round trips. The fixture's Put and Get use plain file streams,
 * which lets a test prepare or inspect files without the store under test.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"

namespace storetest {
enum class Kind { A = 0, B = 1, C = 2 };

struct Inner {
    float speed = 1.5f;
    std::string label = "x";
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("label", label);
    }
    bool operator==(const Inner&) const = default;
};

// Shaped like the stored progress: a level counter, six skills, nested records.
struct Record {
    int unlockedLevelId = 0;
    std::vector<int> skills = std::vector<int>(6, 0);
    bool flag = true;
    Kind kind = Kind::B;
    Inner inner;
    std::vector<Inner> list;
    // The order here is the order in the written JSON. A member left out is neither stored nor
    // loaded.
    template <class V>
    void Fields(V& v) {
        v("unlockedLevelId", unlockedLevelId);
        v("skills", skills);
        v("flag", flag);
        v("kind", kind);
        v("inner", inner);
        v("list", list);
    }
    bool operator==(const Record&) const = default;
};

// A fresh data folder per test, and a capture of the log.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("flakstorm-store-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died may have left a folder with the same process id and test name.
        std::filesystem::remove_all(dir);
        Storage::SetDataFolder(dir.string());
        // Must follow SetDataFolder, so that preferences of the previous test's folder don't carry
        // over.
        PlayerPrefs::Reload();
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    void TearDown() override {
        // The sink captures `this`, which is gone after the test.
        Log::SetSink(nullptr);
        std::error_code ec;
        // Without owner rights, which a test may have taken away, the removal below would fail.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Writes the bytes exactly as given (NUL bytes included), bypassing the store.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const {
        std::error_code ec;
        // Looks at the link itself, so a dangling symlink counts as existing.
        return std::filesystem::exists(std::filesystem::symlink_status(dir / name, ec));
    }
    int Logged(std::string_view text) const {
        int n = 0;
        for (auto& l : logs) n += l.find(text) != std::string::npos;
        return n;
    }
    std::string AllLogs() const {
        std::string all;
        for (auto& l : logs) all += l + "\n";
        return all;
    }

    std::filesystem::path dir;
    std::vector<std::string> logs;
};
}  // namespace storetest

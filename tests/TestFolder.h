#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

// A scratch path for the running test: <temp>/flakstorm-WHAT-PID-TEST. Suites of several builds and
// checkouts run at the same time on one machine, each test in a process of its own: the process id keeps
// their files apart, so one run never deletes or rewrites another's.
inline std::filesystem::path TestFolder(const std::string& what) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("flakstorm-" + what + "-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "suite"));
}

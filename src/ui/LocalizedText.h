#pragma once

#include <string>

#include "core/MyBehaviour.h"

// Keeps a fixed UI text in the current language: the translation of `key`, renewed whenever the
// language changes.
class LocalizedText : public MyBehaviour {
  public:
    std::string key;
    // Added before and after the translation ("" by default).
    std::string prefix, suffix;

    void Refresh();
    void Awake() override { Refresh(); }
    void Update() override;

  private:
    std::string language_;
};

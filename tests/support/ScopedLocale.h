#pragma once
// The process's locale variables (LC_ALL, LC_MESSAGES, LANG) as a test sets
// them, and back as they were when it ends. Every test program starts on a
// plain English desktop (PinPlainLocale, from the test main), so the tests
// read the same texts whatever the locale of the machine running them.
//
//   ScopedLocale french({"", "", "fr_FR.UTF-8"});  // LC_ALL, LC_MESSAGES, LANG
//
// Main thread only, with no other thread reading the environment.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedLocale {
public:
    // A variable left empty is unset while the guard lives.
    struct Variables {
        std::string all;
        std::string messages;
        std::string lang;
    };

    explicit ScopedLocale(const Variables& set) {
        Put("LC_ALL", set.all);
        Put("LC_MESSAGES", set.messages);
        Put("LANG", set.lang);
    }
    ~ScopedLocale() {
        Restore("LANG", saved_[2]);
        Restore("LC_MESSAGES", saved_[1]);
        Restore("LC_ALL", saved_[0]);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // The test programs' own start: no locale but the plain one.
    static void PinPlainLocale() {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", kPlain, 1);
    }
    static constexpr const char* kPlain = "C.UTF-8";

private:
    void Put(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_[count_++] = old ? std::optional<std::string>(old) : std::nullopt;
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

    std::optional<std::string> saved_[3];
    int count_ = 0;
};

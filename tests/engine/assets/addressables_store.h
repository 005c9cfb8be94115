#pragma once
// A test's own remote asset store: a fresh folder under the temporary
// directory, named after the test suite, set as the remote path. Every
// handle a test starts must be released by its end.

#include <cstddef>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/Addressables.h"
#include "engine/loop/Engine.h"

class AddressablesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        store_ = std::filesystem::temp_directory_path() / (suite + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(store_);
        std::filesystem::create_directories(store_);
        engine::Addressables::SetRemotePath(store_.string());
        base_ = engine::Addressables::LiveHandleCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Addressables::LiveHandleCount(), base_);
        engine::Addressables::SetRemotePath("");
        std::filesystem::remove_all(store_);
    }

    std::filesystem::path store_;
    std::size_t base_ = 0;
    engine::Engine engine_;
};

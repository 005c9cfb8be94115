#pragma once
// A test's own remote asset store: a folder in the sandbox, set as the
// remote path. Every handle a test starts must be released by its end.

#include <cstddef>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "tests/support/Sandbox.h"

class AddressablesStoreTest : public SandboxTest {
protected:
    void SetUp() override {
        store_ = sandbox.root() / "store";
        std::filesystem::create_directories(store_);
        engine::Addressables::SetRemotePath(store_.string());
        base_ = engine::Addressables::LiveHandleCount();
    }
    void TearDown() override { EXPECT_EQ(engine::Addressables::LiveHandleCount(), base_); }

    std::filesystem::path store_;
    std::size_t base_ = 0;
};

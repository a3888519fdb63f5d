#pragma once
#include <gtest/gtest.h>

#include "engine/async/MainThread.h"

namespace gb::engine::async {

// Makes the test thread the main thread and leaves no posted work behind.
class AsyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::SetCurrentAsMain();
        MainThread::Clear();
    }
    void TearDown() override { MainThread::Clear(); }
};

// A local of a coroutine that counts its destruction, showing when the frame is destroyed.
struct DestructionCounter {
    int& count;
    ~DestructionCounter() { ++count; }
};

}  // namespace gb::engine::async

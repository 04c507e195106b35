#pragma once
// A simulator on a pseudo-terminal with a plain POSIX client on its device.
// Model time stands still unless a test moves it (AdvanceTime), so the car
// is where the test put it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sim/simulator.h"
#include "tests/sim/wire_client.h"

namespace zevido::sim::test {

// No answer within this time means the simulator stays silent: a reply of
// the longest kind is under 60 ms at 9600 baud.
constexpr int kSilenceMs = 150;

class SimOnPty : public ::testing::Test {
protected:
    // Model time stands still unless `realTime`: then it runs at
    // Options::speedFactor times real time.
    void StartSim(Options options, bool realTime = false) {
        options.manualTime = !realTime;
        if (options.clock.empty()) options.clock = "261221103045";
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
        client = std::make_unique<WireClient>(sim->DevicePath());
        ASSERT_TRUE(client->IsOpen());
    }
    void TearDown() override {
        client.reset();
        if (sim) sim->Stop();
    }

    // Data characters of a reply (between command and checksum); empty when
    // the reply is no frame.
    static std::string Data(const std::string& reply) {
        if (reply.size() < 8 || reply.front() != '\x02' || reply.back() != '\x03') return "";
        return reply.substr(5, reply.size() - 8);
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<WireClient> client;
};

// Two hex digits, high first.
inline unsigned Byte(const std::string& s, size_t pos) {
    return static_cast<unsigned>(std::stoul(s.substr(pos, 2), nullptr, 16));
}
// Four digits, low byte first.
inline unsigned WordLE(const std::string& s, size_t pos) {
    return Byte(s, pos) | Byte(s, pos + 2) << 8;
}

}  // namespace zevido::sim::test

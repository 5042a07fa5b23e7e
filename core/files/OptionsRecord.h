#pragma once

#include <cstdint>

// The persisted options, 8 bytes little-endian in optionen.cfg.
struct OptionsRecord {
    std::int32_t useJoystick = 1;
    std::int32_t reserved = 30;

    bool operator==(const OptionsRecord &) const = default;
};

#pragma once

namespace armavox {

/// The four ways to hold the device, numbered as they are stored.
enum class Orientation { rotatedRight = 1, rotatedLeft = 2, upsideDown = 3, deviceDefault = 4 };

} // namespace armavox

/*
 * Converts speeds between km/h and m/s by fixed factors: 10 m/s gives 36 km/h.
 */
#pragma once

namespace OrvikCore::Tools {

struct SiSysUtils {
    static constexpr float ConvertKmHtoMS(float kmH) { return kmH * 0.2777777f; }
    static constexpr float ConvertMStoKmH(float ms) { return ms * 3.6f; }
};

}  // namespace OrvikCore::Tools

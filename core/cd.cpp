// Disc tray driver: one media control command, which waits for the tray.
#include <windows.h>
#include <mmsystem.h>

#include "noyau.h"

namespace noyau {
namespace {

constexpr const char* commandescd[2] = {
    "Set cdaudio door closed wait",
    "Set cdaudio door open wait",
};

}  // namespace

void sbcd(std::uint8_t voulu) { mciSendStringA(commandescd[voulu & 1], nullptr, 0, nullptr); }

}  // namespace noyau

#pragma once

#include <cstddef>
#include <string>

namespace ombrix::bench {

// Some figures need a process of their own: its start, or its peak of memory. The bench runs itself again for them,
// with --probe and one of these names.

/// A bare window of the same toolkit, shown and painted once: the floor of start and memory.
inline constexpr auto BARE_WINDOW_PROBE = "bare";
/// The game up to its first frame of the sign-in screen.
inline constexpr auto START_PROBE = "start";
/// A new player's whole first turn against the bot.
inline constexpr auto TURN_PROBE = "turn";
/// A player with so many contacts opens the list of them; the probe also prints that screen's first frame, in
/// milliseconds. Under a profiler, openContactList() is that frame and the tap before it, and nothing else.
inline constexpr auto CONTACTS_PROBE = "contacts";
inline constexpr std::size_t CONTACTS_PROBE_RECORDS = 10'000;
/// A player with so many stored contacts starts the game again; the probe also prints that start-up, in milliseconds.
/// Under a profiler, restartWithRecords() is that start-up and nothing else.
inline constexpr auto RECORDS_PROBE = "records";

/// Runs the probe in this process, and prints its peak of resident memory. Records are for those probes that seed any.
int runProbe(const std::string& name, std::size_t records, int argc, char** argv);

struct ProbeRun {
    /// From the start of the process to its end, in milliseconds.
    double time;
    std::size_t peakMemory;
};

/// Runs the probe in a new process of this program, without a display.
ProbeRun runProbeProcess(const std::string& name);

}

// The limits of the DOS file services and the profiles, in one place, each named for what it
// limits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// The largest profile (INI) file that is read; a bigger one reads as unreadable, so a device or a
// runaway file can neither exhaust memory nor stall a run.
inline constexpr std::size_t kMaxProfileFileBytes = 4u * 1024u * 1024u;

// A directory listing kept for case-insensitive lookups is read again from the disk after this
// long, even when the directory's change time says it is current (coarse time stamps).
inline constexpr std::int64_t kListingMaxAgeMs = 1000;
// How many directory listings are kept at once; past that, all are dropped and read again.
inline constexpr std::size_t kMaxCachedListings = 64;

// A staging file of ours left in a folder is removed only when nobody has written it for this
// long, and either its writer process is gone or it is older than kStagingMaxAgeSeconds.
inline constexpr std::int64_t kStagingGraceSeconds = 600;
inline constexpr std::int64_t kStagingMaxAgeSeconds = 24 * 60 * 60;

// A new file a copy makes is created under its own name when its source holds at most this many
// bytes: one kernel call writes it, so the moment it stands incomplete is too short to matter,
// and it is spared the cost of a file without a name and its link. A bigger one waits unnamed.
inline constexpr std::uint64_t kNamedAtOnceMaxBytes = 64u * 1024u;

// How many staging names are tried in one folder before a replacement gives up.
inline constexpr unsigned kStagingNameAttempts = 100;

}  // namespace qv

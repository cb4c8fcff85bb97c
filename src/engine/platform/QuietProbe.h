#pragma once

namespace spellbough {

/// Mutes standard error for as long as it lives. The system's sound and display libraries print there for every device
/// that they try in vain, which would bury the game's own one line. For start-up only: the log is lost meanwhile too.
class QuietProbe {
public:
    QuietProbe();
    ~QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    int standardError_;
};

} // namespace spellbough

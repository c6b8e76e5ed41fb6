#pragma once

// The moments of a save by replacement (WriteFileBytes) at which a test may look at the
// new file beside the old one, or make the save fail there.
enum class ReplacementStep {
    Created, // the new file was just created, still empty
    Written, // every byte is in it, its permission bits not yet the old file's
    ModeSet, // it took over the old file's permission bits
};

// Called with the new file's descriptor at each step; a result other than 0 makes that
// step fail with it as the errno.
using ReplacementProbe = int (*)(ReplacementStep step, int fd);

// Installs the probe for the saves that follow; nullptr (as the program runs) for none.
void SetReplacementProbe(ReplacementProbe probe);

#pragma once
// What the settings dialog lists: each COM port tried once, with a port object
// of the probe's own and no error box, so that a device that opens but
// refuses a setting is still listed and no box stacks on the dialog.

#include <QString>
#include <vector>

namespace zevido {

struct PortProbe {
    int number = 0;  // n of COMn
    QString device;  // the device behind it; empty when there is none
    QString label;   // "COM1 (/dev/ttyUSB0)"
    bool opens = false;
    QString identity;      // what the system knows of the device (when it opens)
    QString error;         // why it did not open, in words a user can act on
    bool present = false;  // the device exists (it did not open for another reason)
    // The COM number stands for a network port (`device` is its address):
    // not tried, since a server that does not answer would hold the dialog
    // up for seconds.
    bool network = false;
};

// COM`first` to COM`last`, in order. The line itself must be closed.
std::vector<PortProbe> ProbePorts(int first, int last);

}  // namespace zevido

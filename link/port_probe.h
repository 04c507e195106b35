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
    // A system device that no COMn named (a stored `comdev<n>` stands where
    // its system number would be), offered under a COM number that had no
    // device: choosing it stores that `comdev<n>`.
    bool adopted = false;
};

// COM`first` to COM`last`, in order. The line itself must be closed. Each
// of `systemDevices` that no COMn names and that opens takes the first of
// those numbers without a device, so that a stored device that is gone (say
// ttyUSB0, while the adapter came back as ttyUSB1) hides no other port.
std::vector<PortProbe> ProbePorts(int first, int last, const QStringList& systemDevices);
// The same with the system's own devices.
std::vector<PortProbe> ProbePorts(int first, int last);

}  // namespace zevido

#pragma once

#include "common/number_format.h"

#include <string_view>

namespace zl {

// The read-outs of the main window that the geometry writes, named after their controls.
enum class Readout {
    Edit3,   // shape name of the profile
    Label5,  // number of profile points
    Label14, // number of the last point, beside "Y"
    Label15, // number of the last point, beside "Z"
    Label3,  // x of the last point
    Label4,  // y of the last point
    Label9,  // vertex count of the body
    Label10, // cursor x
    Label11, // cursor y
    Edit2,   // StepAngle
};

class ReadoutSink {
public:
    virtual ~ReadoutSink() = default;
    virtual void show(Readout readout, std::string_view text) = 0;
};

// Shows a whole number in plain digits, without touching the heap.
inline void showInteger(ReadoutSink& out, Readout readout, long long value)
{
    char buffer[24];
    out.show(readout, formatInteger(value, buffer));
}

} // namespace zl

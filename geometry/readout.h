#pragma once

#include "common/number_format.h"

#include <string_view>

namespace zl {

// The read-outs the geometry writes, by what they say; the main window puts each into its
// control (named in brackets). Y runs across the surface, Z up, as the read-outs name them.
enum class Readout {
    ProfileShape,        // the name of the shape drawn so far (Edit3)
    PointCount,          // the number of profile points (Label5)
    LastPointNumberByY,  // the last point's number, beside "Y" (Label14)
    LastPointNumberByZ,  // the last point's number, beside "Z" (Label15)
    LastPointY,          // the last point's Y (Label3)
    LastPointZ,          // the last point's Z (Label4)
    BodyVertexCount,     // the body's vertex count (Label9)
    CursorY,             // the cursor's Y (Label10)
    CursorZ,             // the cursor's Z (Label11)
    StepAngle,           // the density, StepAngle (Edit2)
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

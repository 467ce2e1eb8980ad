// Qt's raster fills use AVX code that can return with the upper halves of
// the vector registers in use. Until they are cleared, every SSE instruction
// after it, Qt's own and the program's, waits on a state transition on many
// x86 processors: the finder's projection of its 4,000 stars ran ten times
// slower after the chart's layer was cleared.
#pragma once

#include <QObject>

namespace gui {

// Clears the upper halves (vzeroupper) where the processor has AVX; nothing
// elsewhere. Call it after a fill and before long arithmetic.
void ClearUpperVectorState();

// Clears them at the end of its scope; declared before a painter, once the
// painter has finished.
struct ClearUpperVectorStateAtEnd {
    ClearUpperVectorStateAtEnd() = default;
    ClearUpperVectorStateAtEnd(const ClearUpperVectorStateAtEnd&) = delete;
    ClearUpperVectorStateAtEnd& operator=(const ClearUpperVectorStateAtEnd&) = delete;
    ~ClearUpperVectorStateAtEnd() { ClearUpperVectorState(); }
};

// Clears them before every event the application delivers: each event's
// handler starts in the fast state whatever ran before it.
void ClearUpperVectorStateBeforeEvents(QObject* application);

}  // namespace gui

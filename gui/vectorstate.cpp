/*
 * Clears the upper vector register state (vzeroupper) on x86-64 GCC or Clang builds when the
 * processor reports AVX, and does nothing elsewhere. An event filter on the application runs the
 * clear before each event.
 */
#include "gui/vectorstate.h"

#include <QEvent>

namespace gui {

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Tested once at start-up, so each call costs only a flag check.
const bool kHasAvx = __builtin_cpu_supports("avx");
#endif

class Clearer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent*) override {
        ClearUpperVectorState();
        // Returning false passes the event on to its receiver.
        return false;
    }
};

}  // namespace

void ClearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The clobbers keep the compiler from holding wide values across it.
    if (kHasAvx)
        asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                     "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

void ClearUpperVectorStateBeforeEvents(QObject* application) {
    application->installEventFilter(new Clearer(application));
}

}  // namespace gui

#pragma once
#include <utility>

#include "engine/core/handle.h"

namespace vorn {

/// Something that is released explicitly, once. Destruction alone releases only its memory.
class Disposable : public Trackable {
public:
    void Dispose() {
        if (!std::exchange(m_Disposed, true)) DisposeManagedObjects();
    }

    bool IsDisposed() const { return m_Disposed; }

protected:
    virtual void DisposeManagedObjects() = 0;

private:
    bool m_Disposed = false;
};

}  // namespace vorn

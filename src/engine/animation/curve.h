#pragma once
#include <algorithm>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/fields.h"

namespace vorn {

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
T Mix(T from, T to, float part) {
    return from * (1 - part) + to * part;
}

inline bool Mix(bool from, bool to, float part) {
    return part < 1 ? from : to;
}

inline Color Mix(const Color& from, const Color& to, float part) {
    return {Mix(from.r, to.r, part), Mix(from.g, to.g, part), Mix(from.b, to.b, part), Mix(from.a, to.a, part)};
}

/// A value that changes with time. In a template it is a list of keys in order of time, each [time, value] or
/// [time, value, ease], where the ease (default "linear") is that of the way to this key:
///
///     [[0, 0.5], [0.2, 1.1, "out"], [0.3, 1]]
///
/// Before the first key and after the last, the value stands still.
template <class T>
class Curve {
public:
    bool IsEmpty() const { return mKeys.empty(); }
    float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }

    /// An empty curve gives `otherwise`.
    T At(float time, T otherwise = {}) const {
        if (mKeys.empty()) return otherwise;
        const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
        if (next == mKeys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == mKeys.end()) return last.value;
        return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    friend void ReadValue(const Field& field, Curve& curve) {
        curve.mKeys.clear();
        for (size_t i = 0; i < field.Size(); ++i) {
            const Field key = field.At(i);
            if (key.Size() < 2 || key.Size() > 3) key.Fail("expected [time, value] or [time, value, ease]");
            const auto time = key.At(0).As<float>();
            if (time < curve.EndTime()) key.Fail("keys must be in order of time, from 0");
            curve.mKeys.push_back({time, key.At(1).As<T>(), key.Size() == 3 ? key.At(2).As<Ease>() : Ease::Linear});
        }
    }

private:
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    std::vector<Key> mKeys;
};

}  // namespace vorn

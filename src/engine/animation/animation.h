#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace vorn {

/// Named clips of keyframes that move its node and those below it. One clip plays at a time.
///
///     "Animation": {"clips": {"Pop": {"tracks": [
///         {"node": "Icon", "scale": [[0, 0.5], [0.3, 1, "back"]], "alpha": [[0, 0], [0.1, 1]]}]}}}
///
///     "clips"         by name; the first is the default clip
///     "playOnEnable"  plays the default clip whenever the node becomes active (true)
/// A clip:
///     "tracks"        a list, one for each node that moves
///     "loop"          (false)
///     "length"        seconds (up to its last key)
/// A track has "node" (a path; the animation's own node when left out) and any of these, each a `Curve` in seconds:
///     "pos", "scale"  [x, y] or one number
///     "rotation"      degrees
///     "alpha"         fades the node and everything below it
///     "size"          of the node's widget
///     "active"        true or false, changing at each key; a node that switches its own animation off ends the clip
class Animation : public Component {
public:
    /// Plays the default clip from its start; on an inactive node, once that is active.
    void Play();
    /// An unknown name logs an error and changes nothing.
    void Play(std::string_view name);
    /// Leaves everything where it is.
    void Stop() { mPlaying = nullptr; }
    bool IsPlaying() const { return mPlaying != nullptr; }

    void Read(Fields& fields) override;

private:
    struct Track {
        void Read(Fields& fields);
        float EndTime() const;
        void Apply(Node& target, float time) const;

        std::optional<Handle<Node>> node;
        Curve<Vec2> position;
        Curve<Vec2> scale;
        Curve<float> rotation;
        Curve<float> alpha;
        Curve<Vec2> size;
        Curve<bool> active;
    };

    struct Clip {
        void Read(Fields& fields);

        std::string name;
        std::vector<Track> tracks;
        bool loop = false;
        float length = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    void Start(const Clip& clip);
    void Sample(const Clip& clip);

    std::vector<Clip> mClips;
    bool mPlayOnEnable = true;

    const Clip* mPlaying = nullptr;
    float mTime = 0;
};

}  // namespace vorn

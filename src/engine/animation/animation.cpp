/*
 * Plays keyframed clips on nodes. Read builds the clips, Start picks one and resets the time, and
 * Update moves the time on and has Sample apply each track at that moment. mPlaying points into
 * mClips, so the list must not change while a clip plays.
 */
#include "engine/animation/animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/widgets/widget.h"

namespace vorn {

VORN_COMPONENT(Animation);

void Animation::Track::Read(Fields& fields) {
    // A track without "node" keeps an empty optional, which Sample tells apart from a node that no
    // longer exists.
    if (const auto path = fields.Find("node")) node = path->As<Node*>();
    fields("pos", position);
    fields("scale", scale);
    fields("rotation", rotation);
    fields("alpha", alpha);
    fields("size", size);
    fields("active", active);
}

float Animation::Track::EndTime() const {
    return std::max(
        {position.EndTime(), scale.EndTime(), rotation.EndTime(), alpha.EndTime(), size.EndTime(), active.EndTime()});
}

void Animation::Track::Apply(Node& target, float time) const {
    // With an empty curve these three write the current value back. The others are skipped when
    // empty; for size this also avoids adding a Widget to a node that has none.
    target.SetPosition(position.At(time, target.Position()));
    target.SetScale(scale.At(time, target.Scale()));
    target.SetRotation(rotation.At(time, target.Rotation()));
    if (!alpha.IsEmpty()) SetAlpha(target, alpha.At(time));
    if (!size.IsEmpty()) target.GetOrAdd<Widget>().SetSize(size.At(time));
    if (!active.IsEmpty()) target.SetActive(active.At(time));
}

void Animation::Clip::Read(Fields& fields) {
    fields.Require("tracks", tracks);
    fields("loop", loop);
    // The last key sets the length first, so a "length" column read afterwards overrides it: keys
    // up to 0.3 with a length of 0.5 hold their last pose for 0.2 seconds.
    for (const Track& track : tracks) length = std::max(length, track.EndTime());
    fields("length", length);
    // Update takes the time modulo the length, which has no meaning for 0.
    if (loop && length <= 0) fields.Fail("a clip that loops needs a length");
}

void Animation::Read(Fields& fields) {
    fields("playOnEnable", mPlayOnEnable);
    if (const auto clips = fields.Find("clips")) {
        clips->ForEachMember(
            [this](const std::string& name, const Field& clip) { mClips.emplace_back(clip.As<Clip>()).name = name; });
    }
}

void Animation::Play() {
    if (!mClips.empty()) Start(mClips.front());
}

void Animation::Play(std::string_view name) {
    const auto clip = std::ranges::find(mClips, name, &Clip::name);
    if (clip == mClips.end()) return Log::Error("{} has no animation \"{}\"", GetNode().Path(), name);
    Start(*clip);
}

void Animation::OnEnable() {
    // A clip chosen while the node was inactive is already in mPlaying and must not give way to
    // the default one.
    if (mPlayOnEnable && !mPlaying) Play();
}

void Animation::Update() {
    if (!mPlaying) return;
    // Held as a reference because Stop, called below or by a node switched off in Sample, clears
    // mPlaying.
    const Clip& clip = *mPlaying;
    mTime += Time::Delta();
    if (clip.loop) {
        // Keeps the overshoot: 1.25 in a clip of length 1 goes on at 0.25.
        mTime = std::fmod(mTime, clip.length);
    } else if (mTime >= clip.length) {
        mTime = clip.length;
        // Stopping before the last Sample means that a clip started by that Sample is not
        // cancelled here.
        Stop();
    }
    Sample(clip);
}

void Animation::Start(const Clip& clip) {
    mPlaying = &clip;
    mTime = 0;
    // Shows the first pose at once, without waiting for the next Update.
    Sample(clip);
}

void Animation::Sample(const Clip& clip) {
    for (const Track& track : clip.tracks) {
        // A track whose node is gone is passed over; the rest still move.
        if (Node* target = track.node ? track.node->Get() : &GetNode()) track.Apply(*target, mTime);
    }
}

}  // namespace vorn

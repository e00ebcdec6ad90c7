/*
 * Keeps a clock for the current clip and turns it into poses. `onUpdate` only moves `time_`
 * forward and raises what it passed, while `applyPose` computes poses from `clip_` and `time_`
 * when asked, so the two may run at different rates. `play` is the one way into a state: triggers,
 * integers, the start state and a clip's `next` all end there. Clips belong to the cached
 * `MotionSet`, which is why plain pointers to them can be kept.
 */
#include "platform/motion/animator.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/motion/motion_set.h"

namespace quillby {
namespace {

constexpr float kBlendSeconds = 0.12f;

// A looping clip of length 2 at time 5 is sampled at 1; one that does not loop holds its end.
float clipTime(const Clip& clip, float time) {
  return clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
}

// Tracks of one target share its pose, and scale tracks multiply into it, so `poses` must come in
// at rest and not be sampled into twice.
void sample(const Clip& clip, float time, std::vector<Pose>& poses) {
  for (const Track& track : clip.tracks) {
    track.apply(clipTime(clip, time), poses[track.target]);
  }
}

// The remainder takes the short way round: from 350 to 10 degrees `turn` is -20, so the blend
// starts at -10, which looks like 350. Visibility cannot be mixed and follows `to` at once.
Pose blend(const Pose& from, const Pose& to, float share) {
  // A clip that ended on a full turn must not unwind it.
  const float turn = std::remainder(from.rotation - to.rotation, 360.f);
  return {glm::mix(from.offset, to.offset, share), glm::mix(from.scale, to.scale, share),
          to.rotation + turn * (1 - share), glm::mix(from.alpha, to.alpha, share), to.visible};
}

}  // namespace

Animator::Animator(std::string_view motionName) : motion_(&MotionSet::load(motionName)) {}

void Animator::play(std::string_view stateName) {
  const auto entry = motion_->states.find(stateName);
  if (entry == motion_->states.end()) {
    logging::failure("motion \"{}\" has no state \"{}\"", motion_->name, stateName);
    return;
  }
  // Only a state that has been seen for a while is worth blending from.
  previous_ = time_ > 0 ? clip_ : nullptr;
  // The earlier clip stands still at this time during the blend; only the new one moves.
  previousTime_ = time_;
  clip_ = &entry->second;
  time_ = 0;
}

void Animator::setTrigger(std::string_view trigger) {
  const auto entry = motion_->triggers.find(trigger);
  play(entry != motion_->triggers.end() ? entry->second : trigger);
}

void Animator::setInteger(std::string_view parameter, int value) {
  const auto states = motion_->integers.find(parameter);
  if (states == motion_->integers.end()) {
    logging::failure("motion \"{}\" has no parameter \"{}\"", motion_->name, parameter);
    return;
  }
  // A parameter that was never set counts as 0, so setting it to 0 first is no change and plays
  // nothing. A value outside the list is still stored.
  const bool changed = std::exchange(integers_[std::string(parameter)], value) != value;
  if (changed && value >= 0 && std::cmp_less(value, states->second.size())) {
    play(states->second[value]);
  }
}

int Animator::getInteger(std::string_view parameter) const {
  const auto entry = integers_.find(parameter);
  return entry != integers_.end() ? entry->second : 0;
}

const std::string& Animator::state() const {
  static const std::string kNone;
  return clip_ != nullptr ? clip_->name : kNone;
}

float Animator::normalizedTime() const {
  return clip_ != nullptr ? time_ / clip_->length : 0;
}

float Animator::length(std::string_view stateName) const {
  return motion_->states.at(std::string(stateName)).length;
}

void Animator::on(std::string eventName, Tracked& owner, std::function<void()> handler) {
  events_.subscribe(owner, [wanted = std::move(eventName),
                            handler = std::move(handler)](const std::string& name) {
    if (name == wanted) {
      handler();
    }
  });
}

void Animator::onEnable() {
  if (clip_ == nullptr && !motion_->start.empty()) {
    play(motion_->start);
  }
}

// The clip must be dropped before `applyPose`, which then writes rest poses. With the time at 0,
// the next `play` has nothing to blend from.
void Animator::onDisable() {
  clip_ = nullptr;
  time_ = 0;
  integers_.clear();
  applyPose();
}

void Animator::onUpdate() {
  const Clip* clip = clip_;
  if (clip == nullptr) {
    return;
  }
  // Handlers may call `play`, so the rest of this frame works with copies of the clip and both
  // times.
  const float before = time_;
  const float after = time_ += Time::toSeconds(Time::step(unscaled)) * speed;
  for (const auto& [at, name] : clip->events) {
    // Moves the event into the round being played: with length 2, an event at 0.5 and `before` at
    // 2.4, `rounds` is 1 and `due` is 2.5. The range includes `before` but not `after`, so
    // adjoining frames do not raise it twice.
    const float rounds = clip->loop ? std::ceil((before - at) / clip->length) : 0;
    const float due = at + rounds * clip->length;
    if (due >= before && due < after) {
      events_.raise(name);
    }
  }
  // A handler that switched or restarted the state has replaced this run, so its end no longer
  // counts.
  const bool restarted = clip_ != clip || time_ != after;
  if (!restarted && !clip->loop && before <= clip->length && after > clip->length) {
    // The next state starts before `finished` is raised, so a handler that plays something else
    // has the last word.
    if (!clip->next.empty()) {
      play(clip->next);
    }
    finished.raise(clip->name);
  }
}

// Places match `MotionSet::targets`, which tracks use as indexes, so the animator's own object
// still gets an empty entry.
void Animator::bind() {
  for (const std::string& name : motion_->targets) {
    targets_.emplace_back(name.empty() ? nullptr : object().findBelow(name));
  }
}

void Animator::applyPose() {
  if (targets_.empty()) {
    if (clip_ == nullptr) {
      return;
    }
    bind();
  }
  // The animator's own object is not held by a reference, which a pool would empty.
  const auto targetAt = [this](std::size_t i) {
    return motion_->targets[i].empty() ? &object() : targets_[i].get();
  };
  std::vector<Pose> poses(targets_.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    poses[i].visible = targetAt(i) == nullptr || targetAt(i)->shownAtRest;
  }
  std::vector<Pose> earlier;
  if (clip_ != nullptr) {
    // After 0.03 seconds the new clip has a share of 0.03 / 0.12, a quarter.
    if (previous_ != nullptr && time_ < kBlendSeconds) {
      earlier = poses;
      sample(*previous_, previousTime_, earlier);
    }
    sample(*clip_, time_, poses);
  }
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (Object* target = targetAt(i)) {
      target->clipPose =
          earlier.empty() ? poses[i] : blend(earlier[i], poses[i], time_ / kBlendSeconds);
    }
  }
}

}  // namespace quillby

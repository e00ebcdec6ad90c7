#pragma once

#include "pets/skill_rules.h"
#include "scenes/kit/widgets.h"

// The pictures and words for pets and skills that several screens share.
namespace quillby {

class AnimationMachineController;

/// The name of the pet's rig, of its animator and of its still picture.
std::string petPicture(int pet);
/// Gives `object` the animator of the pet's rig below it, and the controller with its voice.
AnimationMachineController& animatePet(Object& object, int pet);
/// A child "figure" that idles and speaks.
AnimationMachineController& petFigure(Object& parent, int pet, float scale, Vec2 feet);
/// A line or two about who the pet is.
const char* petStory(int pet);

const char* effectIcon(SkillEffect effect);
const char* skillIcon(const SkillRule& skill);
/// What the banner says.
const char* effectCheer(SkillEffect effect);
/// A few words that say what the skill's value is: "Chance of a bomb".
std::string skillHeading(const SkillRule& skill);
/// What follows the bare value: "% chance".
std::string skillUnit(const SkillRule& skill);
std::string skillExplanation(int pet, const SkillRule& skill);

}  // namespace quillby

/*
 * Converts a group's decibels to a linear factor and multiplies it up the chain of parents.
 */
#include "engine/audio/MixerGroup.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float SILENCE_DECIBELS = -80;

}  // namespace

MixerGroup::MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

float MixerGroup::Gain() const {
  // -20 gives 0.1; under a parent also at -20 the result is 0.01.
  const float own = decibels_ > SILENCE_DECIBELS ? std::pow(10.0f, decibels_ / 20) : 0;
  return parent_ ? own * parent_->Gain() : own;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

namespace Engine {

// A named level in the mix; a group is also subject to its parent.
class MixerGroup {
 public:
  explicit MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent = nullptr);

  const std::string& Name() const { return name_; }
  float Decibels() const { return decibels_; }
  void SetDecibels(float decibels) { decibels_ = decibels; }  // -80 and below is silence.
  float Gain() const;                                         // The linear factor, parents included.

 private:
  std::string name_;
  std::shared_ptr<MixerGroup> parent_;
  float decibels_ = 0;
};

}  // namespace Engine

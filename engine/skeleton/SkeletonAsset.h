#pragma once

#include <memory>
#include <string>

namespace Engine {

struct SkeletonData;

// A skeleton file by name (docs/asset-formats.md); a cheap value that may be empty. It is read once a run, on first
// use. A missing or malformed file is an engine fault that names it, and then stands for a skeleton with nothing in it.
class SkeletonAsset {
 public:
  SkeletonAsset() = default;
  SkeletonAsset(std::string name) : name_(std::move(name)) {}
  SkeletonAsset(const char* name) : name_(name) {}

  static bool Exists(const std::string& name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  std::shared_ptr<const SkeletonData> Data() const;  // Never null.
  bool operator==(const SkeletonAsset&) const = default;

 private:
  std::string name_;
};

}  // namespace Engine

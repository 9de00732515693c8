#pragma once
// The soldier's bones as scene data, nested as the figure, its clips and the
// ragdoll name them: a "children" list for a soldier template in tests.
namespace testing_support {

inline constexpr const char* kSoldierFigure = R"([{"name": "hips", "children": [
    {"name": "spine", "children": [{"name": "head"},
      {"name": "upper_arm_l", "children": [{"name": "forearm_l"}]},
      {"name": "upper_arm_r", "children": [{"name": "forearm_r"}]}]},
    {"name": "thigh_l", "children": [{"name": "shin_l"}]},
    {"name": "thigh_r", "children": [{"name": "shin_r"}]}]}])";

}  // namespace testing_support

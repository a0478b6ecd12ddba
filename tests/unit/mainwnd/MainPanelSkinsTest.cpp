// The skin bitmaps of the main panel's buttons, by control id and language.
#include <gtest/gtest.h>

#include <set>

#include "mainwnd/MainPanelSkins.h"

namespace {

using Faces = MainPanelSkins::Faces;

struct Expected {
  int id;
  Faces chinese;
  Faces english;
  UINT disabled;
};

// One button of each kind, taken where an index matters at a non-zero index.
const Expected kRows[] = {
    {3603, {3040, 3041, 3042, 3053, 3063, 3073}, {3100, 3101, 3102, 3113, 3123, 3133}, 0},   // output 4 curve
    {3647, {3187, 3197, 3207, 3217, 3217, 3217}, {3227, 3237, 3247, 3257, 3257, 3257}, 0},   // output 8 view
    {3620, {3081, 3082, 3083, 3085, 3090, 3095}, {3140, 3141, 3142, 3145, 3150, 3153}, 0},   // mic 1 curve
    {3622, {3081, 3082, 3083, 3087, 3092, 3097}, {3140, 3141, 3142, 3147, 3152, 3155}, 0},   // effect curve
    {1160, {3260, 3263, 3266, 3269, 3269, 3269}, {3275, 3278, 3281, 3284, 3284, 3284}, 0},   // mic 1 view
    {1162, {3262, 3265, 3268, 3271, 3271, 3271}, {3277, 3280, 3283, 3286, 3286, 3286}, 0},   // mic 2+3 view
    {1102, {3320, 3321, 3322, 0, 0, 0}, {3323, 3324, 3325, 0, 0, 0}, 0},                     // help
    {1169, {3338, 3339, 3340, 0, 0, 0}, {3341, 3342, 3343, 0, 0, 0}, 0},                     // system settings
    {1168, {3332, 3333, 3334, 0, 0, 0}, {3335, 3336, 3337, 0, 0, 0}, 0},                     // flow chart
    {1167, {3350, 3351, 3352, 0, 0, 0}, {3353, 3354, 3355, 0, 0, 0}, 0},                     // data view
    {1170, {3344, 3345, 3346, 0, 0, 0}, {3347, 3348, 3349, 0, 0, 0}, 0},                     // volume limits
    {1166, {3326, 3327, 3328, 0, 0, 0}, {3329, 3330, 3331, 0, 0, 0}, 0},                     // program manager
    {3650, {3460, 3466, 3472, 3472, 3472, 3472}, {3478, 3484, 3490, 3490, 3490, 3490}, 0},   // slot 1
    {3655, {3464, 3470, 3476, 3476, 3476, 3476}, {3482, 3488, 3494, 3494, 3494, 3494}, 0},   // slot 5
    {3654, {3465, 3471, 3477, 3477, 3477, 3477}, {3483, 3489, 3495, 3495, 3495, 3495}, 0},   // slot 6
    {1151, {3360, 3361, 3362, 3363, 3364, 3365}, {3366, 3367, 3368, 3369, 3370, 3371}, 712}, // feedback
    {1152, {3372, 3373, 3374, 3375, 3376, 3377}, {3378, 3379, 3380, 3381, 3382, 3383}, 712}, // master mute
    {1138, {3300, 3302, 3301, 3303, 3305, 3304}, {3310, 3312, 3311, 3313, 3315, 3314}, 0},   // connect
    {3610, {3160, 3161, 3162, 3163, 3164, 3165}, {3496, 3497, 3498, 3499, 3500, 3501}, 3166}, // output 1 mute
    {3617, {3160, 3161, 3162, 3163, 3164, 3165}, {3496, 3497, 3498, 3499, 3500, 3501}, 3166}, // output 8 mute
    {3625, {3173, 3174, 3175, 3170, 3171, 3172}, {3173, 3174, 3175, 3170, 3171, 3172}, 3176}, // mic 2+3 on/off
    {1528, {3293, 3294, 3295, 3290, 3291, 3292}, {3293, 3294, 3295, 3290, 3291, 3292}, 0},   // language
};

}  // namespace

TEST(MainPanelSkins, EachKindOfButtonHasItsBitmapsInBothLanguages) {
  for (const Expected& e : kRows) {
    const MainPanelSkins::Row* row = MainPanelSkins::Find(e.id);
    ASSERT_NE(row, nullptr) << e.id;
    EXPECT_EQ(row->In(true), e.chinese) << e.id;
    EXPECT_EQ(row->In(false), e.english) << e.id;
    EXPECT_EQ(row->disabled, e.disabled) << e.id;
    EXPECT_EQ(row->disabledChecked, e.disabled) << e.id;
  }
}

TEST(MainPanelSkins, EveryControlOnceAndOnlyTheOnOffAndLanguageButtonsIgnoreTheLanguage) {
  std::set<int> ids, fixed;
  for (const MainPanelSkins::Row& row : MainPanelSkins::Rows()) {
    EXPECT_TRUE(ids.insert(row.controlId).second) << row.controlId << " twice";
    if (!row.FollowsLanguage()) fixed.insert(row.controlId);
  }
  const std::set<int> expectedFixed = {3623, 3624, 3625, 1528};
  EXPECT_EQ(fixed, expectedFixed);
  // Every button the language re-skins: outputs' curve, view and mute buttons, the channels' curve
  // and view buttons, six commands, six slots, feedback, master mute and connect.
  std::set<int> following;
  for (int i = 0; i < 8; ++i) following.insert({3600 + i, 3640 + i, 3610 + i});
  following.insert({3620, 3621, 3622, 1160, 1161, 1162, 1102, 1166, 1167, 1168, 1169, 1170});
  following.insert({3650, 3651, 3652, 3653, 3654, 3655, 1151, 1152, 1138});
  std::set<int> all = following;
  all.insert(expectedFixed.begin(), expectedFixed.end());
  EXPECT_EQ(ids, all);
  EXPECT_EQ(MainPanelSkins::Find(1101), nullptr);
}

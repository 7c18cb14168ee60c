#pragma once

#include "weapons/common/gun/MagazineFeed.h"
#include "weapons/common/lesson/LessonPage.h"

/// The pages of every gun with a box magazine. They move the magazine on `frame`, for half a second, and work the
/// ammunition light; the gun adds the rest of its pose with `posed`.
namespace armavox::lesson {

LessonPage magazineInByTap(const MagazineFeed& feed, int frame);
LessonPage magazineInBySwipe(const MagazineFeed& feed, int frame);
LessonPage magazineInByJerk(const MagazineFeed& feed, int frame);

LessonPage magazineOutByTap(const MagazineFeed& feed, int frame);
LessonPage magazineOutBySwipe(const MagazineFeed& feed, int frame);

} // namespace armavox::lesson

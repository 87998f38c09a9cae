#pragma once

// The about box's banner shows its pictures 1 to BannerPictureCount in turn, from 0 (none yet).
constexpr int BannerPictureCount = 13;

// The picture after counter: one more, and after the last the first again.
constexpr int nextBannerPicture(int counter)
{
    return counter + 1 > BannerPictureCount ? 1 : counter + 1;
}

// What nearly every screen is written with, in one include.
#pragma once

#include "common/Data.h"
#include "common/components/KovBtn.h"
#include "common/components/PageSprite.h"
#include "common/components/PictureHolder.h"
#include "common/components/SoundComponent.h"
#include "content/ContentContainer.h"
#include "content/Loading.h"
#include "popup/PopupContainer.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/time/Tween.h"
#include "utils/KovUtil.h"
#include "utils/XMLLoader.h"

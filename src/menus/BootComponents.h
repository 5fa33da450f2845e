#pragma once
// The components the boot scenes place, each declared in its own header.
#include "menus/CameraViewportHandler.h"
#include "menus/CheckIfTestBuild.h"
#include "menus/CinematicController.h"
#include "menus/LockAllGame.h"
#include "menus/MainMenuUI.h"
#include "menus/MobileSpec.h"
#include "menus/SceneMngmtController.h"
#include "menus/ScreenResolution.h"
#include "menus/UnlockAllGame.h"
#include "menus/play.h"

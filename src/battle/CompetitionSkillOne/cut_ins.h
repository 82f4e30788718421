// What a skill shows between its dialogue and its shot. Each cut-in has a dispatcher, which hands
// the playback params on to the side that acts. None reports back: the shot waits the time that the
// skill reserves, however long the cut-in is.
#pragma once

namespace sortie::competition_skill_one {

// The portrait slides in, the weapon aims and fires in a tilted window, the screen flashes white.
void DispatchAimFireCutIn();
void PlayAimFireCutInObverse();
void PlayAimFireCutInReverse();
// For a model without aim pictures: the shot's own muzzle flash in place of the window.
void PlayAimFireCutInObverseNoAim();
void PlayAimFireCutInReverseNoAim();

// A split screen: the portrait on its own side, two rockets lifting off on the other.
void DispatchRocketCutIn();
void PlayRocketCutInObverse();
void PlayRocketCutInReverse();

// The face flies through a window in a band of speed lines.
void DispatchFaceCloseUp();
void PlayFaceCloseUpObverse();
void PlayFaceCloseUpReverse();

// A split screen with a barrel that recoils.
void DispatchHowitzerCutIn();
void PlayHowitzerCutInObverse();
void PlayHowitzerCutInReverse();

}  // namespace sortie::competition_skill_one

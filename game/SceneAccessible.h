// What a screen reader learns of the scene: a frame, with the verdict the
// scene paints as its last child, an alert that is announced when it appears.
#pragma once

class TSceneView;

// Makes the scene and its verdict known to assistive technology with the
// roles above. Installing it again changes nothing.
void InstallSceneAccessibility();
// Tells a screen reader the verdict has appeared (read it out) or gone.
void AnnounceVerdict(TSceneView& scene, bool shown);

#pragma once

// What grows, and the landscape. Another `seed` gives another individual.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

/// About 14 tall and 10 wide. Trunks are solid. A crown fills the follow camera when the player is up to 20
/// further along x, so plant trees on the far side and the flanks of where people walk.
Shape RoundTree(int seed, Color leaves = kLeaf);
Shape FruitTree(int seed, Color fruit = kDanger);
Shape PineTree(int seed);
Shape PoplarTree(int seed, Color leaves = kLeaf);
/// About 17 tall, leaning toward +x.
Shape PalmTree(int seed);
/// A few dozen triangles, for the distance.
Shape FarTree(int seed);

/// About 4.5 wide.
Shape Bush(int seed, Color leaves = kLeaf);
Shape FloweringBush(int seed, Color flowers = kBlossom);
/// Along x, and solid.
Shape Hedge(float length, float height = 3.2f);
Shape Flower(Color petals);
Shape FlowerPatch(int seed, float radius = 1.5f, int count = 4);
/// A raised, solid bed.
Shape FlowerBed(Vec2 size, int seed);
Shape GrassTuft(int seed);
/// About 3 wide.
Shape Rock(int seed, Color color = kStone);

Shape Hill(float radius, float height, Color color = kGrass);
/// About 30 wide.
Shape Cloud(int seed);

}  // namespace brawn::art

// What mesh.vert hands to mesh.frag. Each costs at every pixel, so light is only kept apart where it has to be.
VARYING vec4 shade;  // all the light that is not below; and the opacity
#ifdef SHADOWS
VARYING vec3 fromSun;
VARYING vec3 onShadowMap;
#endif
#ifdef TEXTURED
VARYING vec3 fromAir;  // fog and emission, which the texture does not tint
VARYING vec3 texel;  // z: 0 where it is added, 1 where it covers
#endif
#ifdef GLOSSY
// Their w is how far each leans towards the sun, which the pixels need only as that one number.
VARYING vec4 toEye;
VARYING vec4 faceNormal;
VARYING vec3 metalTint;
VARYING float sheenStrength;  // how far it mirrors the sky
VARYING vec3 glintTint;       // the sun's light, as far as it mirrors the sun
// What mirrors show of the view, unchanged: see SkyColors. With shadows and a texture, a glossy variant hands on
// fifteen vectors, as many as every phone takes.
flat VARYING vec4 mirroredBelow;  // mirroredGround
flat VARYING vec3 skyHorizon;
flat VARYING vec3 skyMiddle;
flat VARYING vec3 skyZenith;
flat VARYING vec3 skyHalo;
flat VARYING vec3 skyTowardsDisc;
#endif

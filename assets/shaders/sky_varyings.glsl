// What sky.vert hands to sky.frag: the direction, and the view's sky unchanged, which on a software driver a pixel
// reads far faster from its vertices than from the uniforms.
VARYING vec3 toSky;  // not of unit length
flat VARYING vec4 skyHorizon;  // a: seconds
flat VARYING vec4 skyMiddle;   // a: cloud cover
flat VARYING vec4 skyZenith;   // a: stars
flat VARYING vec3 skyHalo;
flat VARYING vec4 skyDisc;  // a: cosine of its radius
flat VARYING vec3 skyTowardsDisc;
flat VARYING vec3 skyCloudLight;
flat VARYING vec3 skyCloudShade;

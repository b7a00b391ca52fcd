// Sprites and glyphs in one draw call. A U below 2 is a sprite's. Above that it is a glyph's, and each further 2
// thickens the strokes by one of 16 steps of the distance field's reach.
uniform sampler2D _Glyphs; // One channel

vec4 Paint() {
    float band = floor(vUv.x * 0.5 + 0.25);
    vec2 uv = vec2(vUv.x - 2.0 * band, vUv.y);
    vec4 sprite = texture(uImage, uv, -0.5);

    float depth = textureLod(_Glyphs, uv, 0.0).r - 0.5 + (band - 1.0) / 32.0;
    // The field falls by 1 over 12 of the atlas's 2048 texels. The limit keeps a far glyph from becoming a grey box.
    float fallPerPixel = min(0.5 * (length(dFdx(uv)) + length(dFdy(uv))) * 2048.0 / 12.0, 0.5);
    float ink = clamp(depth / max(fallPerPixel, 0.001) + 0.5, 0.0, 1.0);

    return (band < 0.5 ? sprite : vec4(1.0, 1.0, 1.0, ink)) * vTint;
}

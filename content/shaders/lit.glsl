// Props, buildings and ground. The vertex's Surface bytes are: layer of _Layers, edge wear, dirt and glow.
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _EmissionColor; // = 0 0 0 0
uniform vec4 _Tiling;        // = 1 1 0 0
uniform float _Smoothness;   // = 0.25
uniform float _Metallic;     // = 0
uniform vec4 _WearColor;     // = 0.56 0.53 0.49 1
uniform vec4 _DirtColor;     // = 0.36 0.30 0.23 1
uniform sampler2D _MainTex;
// A column of square layers: colour, and in alpha a mottle that breaks up wear and dirt.
uniform sampler2DArray _Layers;

void Shade(inout Surface surface) {
    vec2 uv = vUv * _Tiling.xy + _Tiling.zw;
    vec4 color = _Color;
    float mottle = 0.5;
#ifdef HAS_MainTex
    color *= texture(_MainTex, uv);
#endif
#ifdef HAS_Layers
    vec4 layer = texture(_Layers, vec3(uv, vSurface.x * 255.0));
    color.rgb *= layer.rgb;
    mottle = layer.a;
#endif
    vec3 paint = surface.Albedo * ToLinear(color.rgb);
    float wear = Saturate((vSurface.y + mottle - 1.0) * 4.0) * Saturate(vSurface.y * 4.0);
    float dirt = Saturate(vSurface.z * (1.6 - mottle * 1.2));
    surface.Albedo = mix(mix(paint, ToLinear(_WearColor.rgb), wear * 0.8), ToLinear(_DirtColor.rgb), dirt * 0.85);
    surface.Alpha = color.a;
    surface.Smoothness = _Smoothness * (1.0 - dirt);
    surface.Metallic = _Metallic * (1.0 - dirt);
    surface.Emission = ToLinear(_EmissionColor.rgb) + paint * (vSurface.w * 4.0);
}

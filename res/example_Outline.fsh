// Outline around the opaque pixels of a sprite, drawn inside the sprite's quad. Eight alpha samples
// u_radius pixels around the fragment add up (0 to 8); their total over u_threshold is the
// outline's strength, and the picture is laid over the outline.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 u_texelSize;  // 1 / picture size in pixels
uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main() {
    const float d = 0.70710678;
    vec2 r = u_radius * u_texelSize;
    float sum = texture2D(u_texture, v_texCoord + vec2(r.x, 0.0)).a
              + texture2D(u_texture, v_texCoord - vec2(r.x, 0.0)).a
              + texture2D(u_texture, v_texCoord + vec2(0.0, r.y)).a
              + texture2D(u_texture, v_texCoord - vec2(0.0, r.y)).a
              + texture2D(u_texture, v_texCoord + vec2(r.x, r.y) * d).a
              + texture2D(u_texture, v_texCoord + vec2(-r.x, r.y) * d).a
              + texture2D(u_texture, v_texCoord + vec2(r.x, -r.y) * d).a
              + texture2D(u_texture, v_texCoord - vec2(r.x, r.y) * d).a;
    float strength = u_threshold > 0.0 ? min(1.0, sum / u_threshold) : step(0.0001, sum);
    vec4 texel = texture2D(u_texture, v_texCoord);
    float outline = strength * (1.0 - texel.a);
    gl_FragColor = v_fragmentColor * vec4(texel.rgb * texel.a + u_outlineColor * outline, texel.a + outline);
}

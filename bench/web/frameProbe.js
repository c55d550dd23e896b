// A probe put into the page before its scripts run: after each animation
// frame's callback (the program draws its canvas in one), it reads a strip
// of the canvas's WebGL drawing buffer and notes the first moment each
// watched colour is in it; it also notes the moment of the last pointer
// press. The times are the page's (performance.now()), so a figure from a
// press to a drawn frame does not wait for a screenshot. The drawn frame is
// on the screen at the browser's next composition, a few milliseconds on.
'use strict';

// The script for context.addInitScript.
function installFrameProbe() {
  const probe = window.plusszoBenchFrames = { watch: null, seen: {}, pressed: null };
  window.addEventListener('pointerdown', () => { probe.pressed = performance.now(); }, true);
  let gl = null;
  const look = () => {
    const watch = probe.watch;
    if (!watch)
      return;
    if (!gl) {
      const canvas = document.getElementById('qtcanvas');
      // An existing context of the other kind makes getContext give null.
      gl = canvas && (canvas.getContext('webgl2') || canvas.getContext('webgl'));
      if (!gl)
        return;
    }
    const canvas = gl.canvas;
    const box = canvas.getBoundingClientRect();
    const sx = canvas.width / box.width, sy = canvas.height / box.height;
    const x = Math.round((watch.x - box.left) * sx), y = Math.round((watch.y - box.top) * sy);
    const width = Math.round(watch.width * sx), height = Math.round(watch.height * sy);
    const pixels = new Uint8Array(width * height * 4);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    gl.readPixels(x, canvas.height - y - height, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    const now = performance.now();
    for (const [name, [r, g, b]] of Object.entries(watch.colours)) {
      if (name in probe.seen)
        continue;
      for (let i = 0; i < pixels.length; i += 4) {
        if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b) {
          probe.seen[name] = now;
          break;
        }
      }
    }
  };
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => original((time) => {
    callback(time);
    look();
  });
}

module.exports = { installFrameProbe };

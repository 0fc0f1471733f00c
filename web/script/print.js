// Print: the panel alone on the sheet, as wide as the printable width, from a frame at a whole
// zoom whose pixels come at 300 dots per inch or more there, with the setting and the readings
// under it; the buttons, the strip and the dialogs stay off the paper (the print style in
// shell.html).

// `running` says whether the display has started.
function PagePrint(running) {
  // 5 x 745 = 3725 pixels: 300 dots per inch across 12.4 inches, more than the printable width
  // of A4 and Letter either way up, and of A3 upright.
  var PrintZoom = 5;

  var picture = document.getElementById('print-picture');
  var setting = document.getElementById('print-setting');
  var readings = document.getElementById('print-readings');

  // The panel as it is now; a zoom whose frame finds no memory is given up for a smaller one.
  function prepare() {
    if (!running()) {
      return;
    }
    setting.textContent = document.getElementById('voltages').textContent;
    readings.textContent = document.getElementById('readings').textContent;
    for (var zoom = PrintZoom; zoom >= 1 && !Program.print(zoom); --zoom) {
      // The next smaller zoom.
    }
  }

  function takePicture(pixels, width, height) {
    picture.width = width;
    picture.height = height;
    picture.getContext('2d', { alpha: false })
      .putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  // The frame for print takes tens of megabytes: it goes once the sheet is done.
  function release() {
    picture.width = 0;
    picture.height = 0;
  }

  window.addEventListener('beforeprint', prepare);
  window.addEventListener('afterprint', release);
  return { takePicture: takePicture };
}

'use strict';
// The designer's show and hide effects: list caption and filter template (the
// text up to the duration value), and the effect text it composes.
const FILTERS = [
  ['Fade', 'Fade(overlap=.5,enabled=0,Duration='],
  ['Box in', 'Iris(irisStyle=SQUARE,motion=in,enabled=0,Duration='],
  ['Box out', 'Iris(irisStyle=SQUARE,motion=out,enabled=0,Duration='],
  ['Circle in', 'Iris(irisStyle=CIRCLE,motion=in,enabled=0,Duration='],
  ['Circle out', 'Iris(irisStyle=CIRCLE,motion=out,enabled=0,Duration='],
  ['Cross in', 'Iris(irisStyle=cross,motion=in,enabled=0,Duration='],
  ['Cross out', 'Iris(irisStyle=cross,motion=out,enabled=0,Duration='],
  ['Plus in', 'Iris(irisStyle=plus,motion=in,enabled=0,Duration='],
  ['Plus out', 'Iris(irisStyle=plus,motion=out,enabled=0,Duration='],
  ['Star in', 'Iris(irisStyle=star,motion=in,enabled=0,Duration='],
  ['Star out', 'Iris(irisStyle=star,motion=out,enabled=0,Duration='],
  ['Diamond in', 'Iris(irisStyle=diamond,motion=in,enabled=0,Duration='],
  ['Diamond out', 'Iris(irisStyle=diamond,motion=out,enabled=0,Duration='],
  ['Wipe up', 'Wipe(GradientSize=1.0,wipeStyle=1,motion=reverse,enabled=0,Duration='],
  ['Wipe down', 'Wipe(GradientSize=1.0,wipeStyle=1,motion=forward,enabled=0,Duration='],
  ['Wipe right', 'Wipe(GradientSize=1.0,wipeStyle=0,motion=forward,enabled=0,Duration='],
  ['Wipe left', 'Wipe(GradientSize=1.0,wipeStyle=0,motion=reverse,enabled=0,Duration='],
  ['Blinds up', 'Blinds(bands=8,direction=up,enabled=0,Duration='],
  ['Blinds down', 'Blinds(bands=8,direction=DOWN,enabled=0,Duration='],
  ['Blinds right', 'Blinds(bands=8,direction=RIGHT,enabled=0,Duration='],
  ['Blinds left', 'Blinds(bands=8,direction=left,enabled=0,Duration='],
  ['Checkerboard up', 'Checkerboard(squaresX=16,squaresY=16,direction=up,enabled=0,Duration='],
  ['Checkerboard down', 'Checkerboard(squaresX=12,squaresY=12,direction=down,enabled=0,Duration='],
  ['Checkerboard right', 'Checkerboard(squaresX=16,squaresY=16,direction=right,enabled=0,Duration='],
  ['Checkerboard left', 'Checkerboard(squaresX=16,squaresY=16,direction=left,enabled=0,Duration='],
  ['Random dissolve', 'RandomDissolve(,enabled=0,Duration='],
  ['Split vertical in', 'Barn(orientation=vertical,motion=in,enabled=0,Duration='],
  ['Split vertical out', 'Barn(orientation=vertical,motion=out,enabled=0,Duration='],
  ['Split horizontal in', 'Barn(orientation=horizontal,motion=in,enabled=0,Duration='],
  ['Split horizontal out', 'Barn(orientation=horizontal,motion=out,enabled=0,Duration='],
  ['Strips left down', 'Strips(Motion=leftdown,enabled=0,Duration='],
  ['Strips left up', 'Strips(Motion=leftup,enabled=0,Duration='],
  ['Strips right down', 'Strips(Motion=rightdown,enabled=0,Duration='],
  ['Strips right up', 'Strips(Motion=rightup,enabled=0,Duration='],
  ['Random bars horizontal', 'RandomBars(orientation=horizontal,enabled=0,Duration='],
  ['Random bars vertical', 'RandomBars(orientation=vertical,enabled=0,Duration='],
  ['Wheel', 'Wheel(spokes=16,enabled=0,Duration='],
  ['Slide', 'Slide(slideStyle=hide,bands=15,enabled=0,Duration='],
  ['Slide push', 'Slide(slideStyle=swap,bands=15,enabled=0,Duration='],
  ['Spread', 'Inset(,enabled=0,Duration='],
  ['Pixelate', 'Pixelate(MaxSquare=15,enabled=0,Duration='],
  ['Stretch right', 'Stretch(stretchStyle=hide,enabled=0,Duration='],
  ['Stretch horizontally', 'Stretch(stretchStyle=spin,enabled=0,Duration='],
  ['Wipe clock', 'RadialWipe(wipeStyle=clock,enabled=0,Duration='],
  ['Wipe wedge', 'RadialWipe(wipeStyle=wedge,enabled=0,Duration='],
  ['Wipe radial', 'RadialWipe(wipeStyle=radial,enabled=0,Duration='],
  ['Spiral', 'Spiral(GridSizeX=16,GridSizeY=16,enabled=0,Duration='],
  ['Zigzag', 'Zigzag(GridSizeX=16,GridSizeY=16,enabled=0,Duration='],
];

const PREFIX = 'progid:DXImageTransform.Microsoft.';

// Effect text as stored in a record: commas escaped as \s.
function effectText(show, hide, seconds = '0.5') {
  const part = (t) => PREFIX + t + seconds + ')';
  const text = 'Filter:' + (show ? part(show) : 'none(Duration=' + seconds + ')') + (hide ? ' ' + part(hide) : '');
  return text.replace(/,/g, '\\s');
}

module.exports = { FILTERS, effectText };

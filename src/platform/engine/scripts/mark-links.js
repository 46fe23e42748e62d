// Puts texts around the texts of anchors that read-links.js has kept, in a slice short enough that the page's
// own work does not wait for it, and says how many it wrote. Another document has no anchors kept.
//
// Reading an anchor's text needs the page laid out, and each write undoes that: the texts of a slice are
// read first, then written, so that a slice lays the page out once.
function (key, marks) {
    const sliceMs = 6;
    const anchors = globalThis[Symbol.for(key)];
    if (!anchors)
        return marks.length;
    const start = performance.now();
    const texts = [];
    while (texts.length < marks.length && (texts.length === 0 || performance.now() - start < sliceMs / 2)) {
        const anchor = anchors[marks[texts.length][0]];
        texts.push(anchor ? anchor.innerText : "");
    }
    texts.forEach((text, i) => {
        const [index, before, after, title] = marks[i];
        const anchor = anchors[index];
        if (!anchor)
            return;
        anchor.innerText = before + text + after;
        if (title !== null)
            anchor.title = title;
    });
    return texts.length;
}

// Puts texts around the texts of anchors that read-links.js has kept, in a slice short enough that the page's
// own work does not wait for it, and says how many it wrote and how long the page then took to be laid out.
// Another document has no anchors kept.
//
// Reading an anchor's text needs the page laid out, and each write undoes that: the texts of a slice are
// read first, then written. The page is laid out here, as it would be before it is next drawn, to learn
// what the marks cost it.
function (key, marks) {
    const sliceMs = 8;
    const anchors = globalThis[Symbol.for(key)];
    if (!anchors)
        return [marks.length, 0];
    const texts = [];
    const start = performance.now();
    while (texts.length < marks.length && (texts.length === 0 || performance.now() - start < sliceMs / 2))
        texts.push(anchors[marks[texts.length][0]]?.innerText ?? "");
    texts.forEach((text, i) => {
        const [index, before, after, title] = marks[i];
        const anchor = anchors[index];
        if (!anchor)
            return;
        anchor.innerText = before + text + after;
        if (title !== null)
            anchor.title = title;
    });
    const written = performance.now();
    void document.documentElement.offsetHeight;
    return [texts.length, performance.now() - written];
}

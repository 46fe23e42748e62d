// Gives the address and, when asked, the text of every anchor that has an address. With a key, the
// anchors are kept for mark-links.js.
function (withTexts, key) {
    const anchors = [...document.links].filter((link) => link instanceof HTMLAnchorElement && link.href);
    if (key)
        globalThis[Symbol.for(key)] = anchors;
    // As one text: handing a long list over an item at a time holds the page far longer.
    return JSON.stringify(anchors.map((anchor) => [anchor.href, withTexts ? anchor.innerText.trim() : ""]));
}

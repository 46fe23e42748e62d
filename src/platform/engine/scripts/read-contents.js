// Describes the document. Each collection has its length, and a line for the elements that yield one.
function () {
    const describe = (collection, lineOf) => ({
        count: collection.length,
        lines: [...collection].map(lineOf).filter((line) => line !== null),
    });

    // A field named "action" or "method" hides the form's own property.
    const formProperty = (form, name) => Reflect.get(HTMLFormElement.prototype, name, form);

    const readCookie = () => {
        try {
            return document.cookie;
        } catch {
            return "";
        }
    };

    // The engine counts no bytes for a document that did not come over the network.
    const size = performance.getEntriesByType("navigation")[0]?.decodedBodySize ||
        new Blob([document.documentElement?.outerHTML ?? ""]).size;

    return {
        size,
        lastModified: document.lastModified,
        cookie: readCookie(),
        links: describe(document.links, (link) => (link instanceof HTMLAnchorElement && link.href.trim()) || null),
        forms: describe(document.forms, (form) => `${formProperty(form, "method")} : ${formProperty(form, "action")}`),
        objects: describe(document.querySelectorAll("object, applet"), (object) =>
            object instanceof HTMLObjectElement
                ? `{${(object.getAttribute("classid") ?? "").slice("clsid:".length)}}, ${object.codeBase}`
                : null),
        scripts: describe(document.scripts, (script) => script.innerHTML.replace(/[\r\n]/g, "")),
        embeds: describe(document.embeds, (embed) => embed.name.slice(0, 259)),
        images: describe(document.images, (image) => image.src.trim() || null),
    };
}

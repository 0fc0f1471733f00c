// The page's own words, one table per language. The display's texts (its title, the chart's
// region names and the readings) are the program's, in the language of the page's words.
var Texts = {
  en: {
    canvas: "The transistor's cross-section in its circuit, with a milliammeter, and its output characteristics",
    raiseDrain: 'Raise drain-source voltage',
    lowerDrain: 'Lower drain-source voltage',
    raiseGate: 'Raise gate-source voltage',
    lowerGate: 'Lower gate-source voltage',
    loading: 'Loading…',
    failed: 'The display could not start in this browser.',
    badLink: 'The address does not name a setting; the display starts at 0 V and 0 V.',
    licences: 'Licences',
    licencesTitle: 'Licences of the code in this page',
    licencesIntro: 'The page also carries compiled code of the following projects; their notices follow.',
    close: 'Close',
    ok: 'OK',
    language: 'Language of the page and the display',
    savePicture: 'Save picture',
    saveAnimation: 'Save animation',
    copyLink: 'Copy link',
    preparing: 'Preparing the animation…',
    progress: 'Animation prepared',
    pictureSaved: 'The picture is saved.',
    animationSaved: 'The animation is saved.',
    saveFailed: 'The file could not be made.',
    linkCopied: 'The link is copied.',
    linkShown: 'The browser did not let the page copy: the link is selected in the field, ready to copy.',
    linkField: 'Link to this setting',
    fitting: 'Size of the display',
    sharpPixels: 'Sharp pixels',
    fillScreen: 'Fill the screen',
    play: 'Play',
    pause: 'Pause',
    step: 'Step',
    slow: 'Slow motion',
  },
  cs: {
    canvas: 'Řez tranzistorem zapojeným v obvodu s miliampérmetrem a jeho výstupní charakteristiky',
    raiseDrain: 'Zvýšit napětí drain–source',
    lowerDrain: 'Snížit napětí drain–source',
    raiseGate: 'Zvýšit napětí gate–source',
    lowerGate: 'Snížit napětí gate–source',
    loading: 'Načítá se…',
    failed: 'Zobrazení se v tomto prohlížeči nepodařilo spustit.',
    badLink: 'Adresa neudává platné nastavení; zobrazení začíná na 0 V a 0 V.',
    licences: 'Licence',
    licencesTitle: 'Licence kódu v této stránce',
    licencesIntro: 'Stránka obsahuje také přeložený kód následujících projektů; jejich upozornění následují.',
    close: 'Zavřít',
    ok: 'OK',
    language: 'Jazyk stránky a zobrazení',
    savePicture: 'Uložit obrázek',
    saveAnimation: 'Uložit animaci',
    copyLink: 'Kopírovat odkaz',
    preparing: 'Připravuje se animace…',
    progress: 'Připravená část animace',
    pictureSaved: 'Obrázek je uložen.',
    animationSaved: 'Animace je uložena.',
    saveFailed: 'Soubor se nepodařilo vytvořit.',
    linkCopied: 'Odkaz je zkopírován.',
    linkShown: 'Prohlížeč stránce nedovolil kopírovat: odkaz je označen v poli a připraven ke zkopírování.',
    linkField: 'Odkaz na toto nastavení',
    fitting: 'Velikost zobrazení',
    sharpPixels: 'Ostré pixely',
    fillScreen: 'Vyplnit obrazovku',
    play: 'Spustit',
    pause: 'Pozastavit',
    step: 'Krok',
    slow: 'Zpomaleně',
  },
};

// The language of the page's words: the one chosen, else Czech where the browser asks for Czech
// first, else English.
function pageLanguage(chosen, browserLanguage) {
  return chosen || (/^cs(-|$)/i.test(browserLanguage || '') ? 'cs' : 'en');
}

// The page's words in their language. `chosen` is the language that the link or the switch chose,
// for the page and the display alike; '' while none is, and both speak the browser's language.
function PageWords(chosen) {
  var browserLanguage = (navigator.languages && navigator.languages[0]) || navigator.language;
  var language = pageLanguage(chosen, browserLanguage);

  // The words of the page's elements, in their text or their label, and which language button
  // shows pressed.
  function show() {
    document.documentElement.lang = language;
    Array.prototype.forEach.call(document.querySelectorAll('[data-text]'), function (element) {
      element.textContent = Texts[language][element.dataset.text];
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-label]'), function (element) {
      element.setAttribute('aria-label', Texts[language][element.dataset.label]);
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-language]'), function (element) {
      element.setAttribute('aria-pressed', String(element.dataset.language === language));
    });
  }

  return {
    show: show,
    // The words by their key in Texts.
    text: function () { return Texts[language]; },
    chosen: function () { return chosen; },
    // The language of the page's words, and with them of the display's texts: the one chosen,
    // else the browser's.
    language: function () { return language; },
    choose: function (newChosen) {
      chosen = newChosen;
      language = pageLanguage(chosen, browserLanguage);
      show();
    },
  };
}

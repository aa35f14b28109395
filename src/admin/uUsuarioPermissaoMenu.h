#pragma once
// The menu, point-of-sale and branch permission rows of one subject (a user or a group) in AUGC71PE: the
// standard set written for a new subject, the completion list that keeps a subject's rows complete as new
// menu items appear, the rebuild of the branch rows and the copy of a whole profile. The users window calls
// them from its permission pages.
#include <QHash>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

struct LinhaMenuPadrao {
    QString objeto;      // PENOMEOBJETO
    QString pai;         // PENOMEPAI ("" at the top and on point-of-sale and automotive rows)
    QString tipo;        // PETIPO: "M" for a row that is another row's parent, "P" otherwise ("" automotive)
    QString id;          // PEID: "M" or "C"
    QString legenda;     // PENOMECAMPO before the 50-character cut
    QString permissao;   // "N"; "S" on the automotive rows
};
// The 487 standard rows in their order of creation: 396 menu rows, 65 point-of-sale rows, 26 automotive rows.
const std::vector<LinhaMenuPadrao>& TabelaPermissaoMenuPadrao();

// A main-menu item as the permission rows name it: its caption (with its "&") and its parent's name ("" at the
// top of the menu). The main menu's table registers how to find an item by name, any case, when the module
// loads; without it no item is found and a row has only its fixed caption.
struct ItemMenuPermissao {
    QString caption, pai;
};
using ConsultaItemMenu = std::function<bool(const QString& objeto, ItemMenuPermissao& item)>;
void RegistrarConsultaItemMenu(ConsultaItemMenu consulta);

// The caption of an object's permission row: the fixed caption when there is one, else its path in the main
// menu without the "&" of the accelerators ("Produtos - Cadastros - Produto"); "" when neither names it.
QString LegendaPermissaoMenu(const QString& objeto);

enum class RegraGarantia {
    Sempre,          // always (an entry the subject has is left as it is)
    SemPontoVenda,   // only when the subject has no "C" row at all
    Guardada,        // only when the subject has no row, of any kind, named as the entry's guard
    Filiais,         // the branch rebuild, when the subject has no "F" row
};
struct EntradaGarantia {
    RegraGarantia regra;
    const char* objeto;              // nullptr on the branch step
    const char* id = "M";
    const char* guarda = nullptr;
    const char* legenda = nullptr;   // nullptr: LegendaPermissaoMenu
    int numero = 0;                  // 0: the next number of the kind
};
// The completion list in its order: 197 entries and the branch step.
const std::vector<EntradaGarantia>& ListaGarantiaMenu();

// The object names of a subject's rows, read once and kept as rows are added, so a run of hundreds of
// entries costs one select.
class PermissoesSujeito {
public:
    explicit PermissoesSujeito(const QString& sujeito);
    const QString& Sujeito() const { return sujeito_; }
    bool Tem(const QString& id, const QString& objeto) const;
    bool TemObjeto(const QString& objeto) const;   // of any kind
    bool TemTipo(const QString& id) const;
    // Adds one row unless the subject has one of that kind and object: number 0 is the next of the kind.
    // False when it was there already or its insert failed (reported to the error log, left out).
    bool Adiciona(const QString& objeto, const QString& legenda, const QString& id, int numero,
                  const QString& permissao, const QString& tipo = {}, const QString& pai = {},
                  const QString& nativo = {});

private:
    QString sujeito_;
    std::vector<std::pair<QString, QString>> linhas_;   // (PEID, PENOMEOBJETO)
    QHash<QString, int> maior_;                         // highest number of each kind
};

// One row of PEPERMISSAO "S" and the caption cut to 50, nothing else; failures are ignored.
bool CriarNovaPermissaoMenuItem(PermissoesSujeito& sujeito, const QString& objeto, const QString& legenda,
                                const QString& id, int numero = 0);
// A standard row (PEPERMISSAO "N", PENATIVO "S"); in permission mode "P" a personalised row captioned by the
// fifth "-"-separated part of the caption, or its last, trimmed.
bool CriarNovaPermissaoMenu(PermissoesSujeito& sujeito, const QString& objeto, const QString& legenda,
                            const QString& id, const QString& tipo, const QString& pai);

// Every branch of EA, by code: the subject's row "FILIAL<code>" written again as permitted, without folders,
// numbered by the branch's position.
void InserirPermissaoUsuarioFilial(const QString& sujeito);
// The standard rows of a subject after the question "Adicionar" / "Sobrepor" (every row of the subject
// deleted first); the branch rows rebuilt in both cases. Ends with the notice of success.
void CriarPermissaoMenuPadrao(const QString& sujeito);
// The completion list on a subject that already has rows.
void GarantePermissoesMenu(const QString& sujeito);
// Asks for the subject to copy and replaces the target's rows by a copy of its rows, numbers kept, in one
// unit of work. False when cancelled or refused.
bool MenuImportarUsuario(const QString& destino);

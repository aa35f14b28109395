#pragma once
// The second data module: the datasets of characteristic types, characteristics and product branches,
// grades and their items, product subgroups, bar codes that stand for a quantity, the documents an exit
// document refers to, receivable write-off rows, two city lists and the connection to the postal-code
// database. Windows of other subsystems and the sibling packages bind to its datasets and call its open
// routines; they reach it through DmUG. Every dataset except the postal-code ones works on dmGlobal's
// Database1 and IBTransaction1.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QList>
#include <QPair>
#include <QString>

class TDmUG : public TdmParte {
public:
    explicit TDmUG(TdmGlobal& dm);
    ~TDmUG() override;
    // Statements, update objects, fields and the rules of every dataset.
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- components, in the order of creation
    db::Query QuCaracteristicas;   // AUGC11CAR; Tag: the type a new characteristic receives
    db::Query quCaracXProd;        // ACEC11CP with the characteristic's description
    db::Query QuTipoCaract;        // AUGC11CT
    db::Query quReceberBX;         // ACRC50BX (opened by the sibling packages only)
    db::Query quSaidaDocsRef;      // ACEM14DFR of the current exit document
    // Second editable view of ACEC1101, opened empty; Tag 9 while a new product's save runs; the CODIGO
    // field's Tag 10 keeps the code the caller gave (no group-prefixed code).
    db::Query quProdutosCaract;
    db::UpdateSQL usProdutosCaract;   // never writes the stock, production, average-cost and component columns
    db::Query QuGrade;             // AUGC11GR with the type's description; Tag: the type a new grade receives
    db::Query QuGradeItem;         // AUGC11GRIT with the characteristic; Tag 0: only active items are listed
    db::Query QuSubGrupo;          // ACEC12SG with "number - description"
    db::Query QuCaractPadrao;      // read-only copy of the characteristics (a grade's default among its items)
    db::Query quTmp;               // scratch query
    db::Query quCidades, QuCidadesAux;   // read-only: cities and rows without identifier, never regions
    db::Database DbCep;            // postal-code database: dialect 1; CEPConectarBaseDadosCEP names and opens it
    db::Transaction TransCep;      // read committed, rec_version, nowait
    db::Query quCep;               // bound by each user to DbCep and TransCep
    db::Query QuProdCBQ;           // ACEC11CBQ
    db::UpdateSQL UsCaracteristicas, usCaracXProd, usTipoCaract, usReceberBX, usSaidaDocsRef, UsGrade, usGradeItem,
        UsSubGrupo, UsProdCBQ;

    // ---- open routines (an integer below 0 is no filter; text codes are written as quoted literals; the
    // extra conditions and orderings are fragments written by calling code, never text a user typed)
    void AbreTipoCaracteristicas(int tipo, const QString& ordem);
    void AbreCaracteristicas(int codigo, int tipo, const QString& condicao);
    void AbreCaracteristicasPadrao(int codigo, int tipo, const QString& condicao);
    void AbreCaractXProd(const QString& produto);
    void AbreGrade(int codigo, int tipo);
    void AbreItemGrade(int grade);
    void AbreSubGrupo(const QString& grupo);        // an empty group lists nothing
    void AbreSaidaDocsRef();                        // the references of dmGlobal's current exit document quMov
    void AbreCBQ(const QString& produto);           // reports a failure and goes on
    void CarregaCidadeCombo();
    // Reopens quProdutosCaract on the product; a failure is reported and shown, and the dataset stays closed.
    void CarregarProdutoCaract(const QString& codigo);

    // The condition that restricts the default-characteristic list to the items of a grade.
    static QString CondicaoPadraoDaGrade(int grade);

private:
    friend struct RegrasDmUG;
    TdmGlobal& dm_;
};

// The module's one instance, created with the global data module (nullptr before and after it), also
// offered to the sibling packages.
extern __attribute__((visibility("default"))) TDmUG* DmUG;

// The characteristic types (code, description) newest first, read through QuTipoCaract: the main window
// builds its grade and characteristic items from them.
QList<QPair<int, QString>> TiposCaracteristica();

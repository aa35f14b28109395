#include "search/uFormDinamicaSQL.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace {

QString PrefixoTabela(const QString& tabela, const QString& aspas)
{
    return aspas.isEmpty() ? QString() : aspas + tabela + aspas + ".";
}

void CondicaoChave(const QString& alias, const QString& aspas, const QStringList& chaves, QStringList& sql)
{
    sql << "where";
    for (int i = 0; i < chaves.size(); ++i) {
        QString linha = "  " + alias + aspas + chaves[i] + aspas + " = :" + aspas + "OLD_" + chaves[i] + aspas;
        if (i < chaves.size() - 1)
            linha += " and";
        sql << linha;
    }
}

// "  (a, b, c)" continued on lines of three blanks once a line passes 70 characters
void ListaColunas(const QString& prefixo, const QString& marca, const QString& aspas, const QStringList& campos,
                  QStringList& sql)
{
    QString atual = "  (";
    for (int i = 0; i < campos.size(); ++i) {
        const bool ultimo = i == campos.size() - 1;
        atual += prefixo + marca + aspas + campos[i] + aspas + (ultimo ? "" : ", ");
        if (atual.size() > 70 && !ultimo) {
            sql << atual;
            atual = "   ";
        }
    }
    sql << atual + ")";
}

} // namespace

void GetDataFieldNames(db::DataSet& ds, QStringList& nomes)
{
    TraceScope t("GetDataFieldNames");
    bool atualizando = false;
    try {
        t("Vai executar Dataset.FieldDefs.Update");
        if (!ds.Active()) {
            ds.Open();
            ds.Close();
        }
        nomes.clear();
        t("Vai executar List.BeginUpdate");
        atualizando = true;
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i).Kind == db::FieldKind::fkData)
                nomes << ds.Fields(i).FieldName;
        t("Vai executar List.EndUpdate");
        atualizando = false;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (atualizando)
            t("Vai executar List.EndUpdate");
        TratarExcecaoBanco("GetDataFieldNames", e);
        MostraAviso("Falha na obtenção dos campos.\r" + TratarExcecao(e));
    }
}

void GenInsertSQL(const QString& tabela, const QString& aspas, const QStringList& campos, QStringList& sql)
{
    sql.clear();
    sql << "insert into " + aspas + tabela + aspas;
    ListaColunas(PrefixoTabela(tabela, aspas), {}, aspas, campos, sql);
    sql << "values";
    ListaColunas({}, ":", aspas, campos, sql);
}

void GenModifySQL(const QString& tabela, const QString& aspas, const QStringList& chaves, const QStringList& campos,
                  QStringList& sql)
{
    sql.clear();
    const QString prefixo = PrefixoTabela(tabela, aspas);
    sql << "update " + aspas + tabela + aspas << "set";
    for (int i = 0; i < campos.size(); ++i)
        sql << "  " + prefixo + aspas + campos[i] + aspas + " = :" + aspas + campos[i] + aspas
                   + (i < campos.size() - 1 ? "," : "");
    CondicaoChave(prefixo, aspas, chaves, sql);
}

void GenRefreshSQL(const QString& tabela, const QString& aspas, const QStringList& chaves, const QStringList& campos,
                   QStringList& sql)
{
    sql.clear();
    const QString alias = tabela + ".";
    QString lista;
    for (const QString& c : campos)
        lista += ", " + alias + c;
    sql << "select " + lista.mid(1) + " from " + aspas + tabela + aspas;
    CondicaoChave(alias, aspas, chaves, sql);
}

void GenDeleteSQL(const QString& tabela, const QString& aspas, const QStringList& chaves, QStringList& sql)
{
    sql.clear();
    sql << "delete from " + aspas + tabela + aspas;
    CondicaoChave(PrefixoTabela(tabela, aspas), aspas, chaves, sql);
}
